local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01e_up.png","chara/qk_01_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('よいか、$FIRSTNAME。茶を淹れよと言われれば\n淹れ、荷を持てと言われれば持つ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(それ、いつもは私がやってることなんだけ\nど……)');","KWA();","EEN('label3');"] ]]
function story_3300600010002()
	setupResource(a)
	startScript(b)
end
story_3300600010002()
