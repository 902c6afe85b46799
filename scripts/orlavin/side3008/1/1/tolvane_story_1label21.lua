local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t1.jpg","chara/qk_03e_sup.png","chara/qk_03_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('ねえ。この二枚、取り替えっこしないかい？');","KWA();","NAM('$OWNER');","NAR('思いがけない申し出に、私は目を瞬かせた。');","KWA();","NAM('オルラヴィン');","MES('君の「笑顔」を、僕の部屋に飾りたいんだ。');","KWA();","EEN('label22');"] ]]
function story_3300800010001()
	setupResource(a)
	startScript(b)
end
story_3300800010001()
