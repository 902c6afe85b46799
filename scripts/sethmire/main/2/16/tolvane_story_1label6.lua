local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g01_s082_t4.jpg","chara/qk_02c_up.png","chara/qk_02_f6_up.png"],"sounds":["sound/qk_02_02_03.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('セスマイア');","MES('鬼が出ようと蛇が出ようと、君には指一本触\nれさせない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん……。');","KWA();","STO('0');","EEN('label7');"] ]]
function story_1100020016()
	setupResource(a)
	startScript(b)
end
story_1100020016()
