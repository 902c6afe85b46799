local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg","chara/qk_04e_up.png","chara/qk_04_f9_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('眠れぬのは、私も同じです。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんは私の隣に立ち、傘の外で濡\nれるのも構わずに、馬の背を撫でた。');","KWA();","NAM('タムリゼル');","MES('この馬は、城にいた頃、寝つけぬ夜の私の相\n手をしてくれました。');","KWA();","EEN('label10');"] ]]
function story_1100070009()
	setupResource(a)
	startScript(b)
end
story_1100070009()
