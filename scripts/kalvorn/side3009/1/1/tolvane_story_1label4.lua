local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg","chara/qk_01e_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('寒い。屋根裏は、底冷えがする。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それで、こんな時間に何のご用ですか。');","KWA();","NAM('カルヴォルン');","MES('俺の部屋へ来い。お前がおれば、少しは暖か\nかろう。');","KWA();","EEN('label5');"] ]]
function story_3300900010001()
	setupResource(a)
	startScript(b)
end
story_3300900010001()
