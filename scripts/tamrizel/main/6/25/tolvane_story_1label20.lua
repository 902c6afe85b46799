local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04cc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('歴史が揺らぐのなら、この先もまた、変えら\nれる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それなら、タムリゼルさんがカルヴォルンさ\nんを討つ未来も……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……本当に、来なくなるかもしれない)');","KWA();","EEN('NULL');"] ]]
function story_1100060025()
	setupResource(a)
	startScript(b)
end
story_1100060025()
