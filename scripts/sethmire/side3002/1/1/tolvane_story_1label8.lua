local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('よし、攻め方を変えるか。');","KWA();","NAM('セスマイア');","MES('(日の光を浴びりゃ、誰だって目が覚めるだ\nろ)');","KWA();","NAM('$OWNER');","NAR('俺は窓辺に寄って、かーてんを思いきり開け\nてやった。');","KWA();","EEN('label9');"] ]]
function story_3300200010002()
	setupResource(a)
	startScript(b)
end
story_3300200010002()
