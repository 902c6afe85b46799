local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg","chara/qk_04e_up.png","chara/qk_04_f7_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('(私としたことが、本来の務めを忘れかけて\nいた)');","KWA();","NAM('$OWNER');","NAR('眠りを守ると言った口で、その眠りを破らね\nばならない。');","KWA();","NAM('$OWNER');","NAR('我ながら、ひどく筋の通らぬ話だった。');","KWA();","EEN('label26');"] ]]
function story_3300100010004()
	setupResource(a)
	startScript(b)
end
story_3300100010004()
