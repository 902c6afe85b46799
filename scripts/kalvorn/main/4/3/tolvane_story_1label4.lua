local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t6.jpg","chara/qk_01e_up.png","chara/qk_01_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('だが、後半はなんだ。城の話かと思えば、着\n物の話になっておる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そこが、いちばん書きたかったところなんで\nす。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……やっぱり、つながりが変だったかな)');","KWA();","EEN('label5');"] ]]
function story_1100040003()
	setupResource(a)
	startScript(b)
end
story_1100040003()
