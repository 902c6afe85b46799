local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg","chara/qk_01e_up.png","chara/qk_01_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('……お前が戻らぬ間は、どうにも落ち着かな\nかったのだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(え……それって、心配してくれてたってこ\nと……？)');","KWA();","EEN('label8');"] ]]
function story_1100020010()
	setupResource(a)
	startScript(b)
end
story_1100020010()
