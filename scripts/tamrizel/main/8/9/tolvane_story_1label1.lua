local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t3.jpg","chara/qk_01ea_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('$FIRSTNAME、来たか。待ちかねたぞ。これで皆\nそろったな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。よろしくお願いします。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(帰る日が、本当に決まってしまうんだ)');","KWA();","EEN('label2');"] ]]
function story_1100080009()
	setupResource(a)
	startScript(b)
end
story_1100080009()
