local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/black.jpg","chara/qk_04e_lg_m.png","chara/qk_04_f20_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(タムリゼルさん、あまり食べてなかった。\n帰る道のことで頭がいっぱいなのかな)');","KWA();","EEN('label13');"] ]]
function story_1100030004()
	setupResource(a)
	startScript(b)
end
story_1100030004()
