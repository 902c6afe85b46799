local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('オルラヴィン');","MES('おかえり、$FIRSTNAME。頬が真っ赤だよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ただいま帰りました。皆さんを、居間に呼ん\nでもらえますか？');","KWA();","EEN('label10');"] ]]
function story_3300500020003()
	setupResource(a)
	startScript(b)
end
story_3300500020003()
