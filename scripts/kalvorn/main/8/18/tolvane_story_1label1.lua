local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s232_t3.jpg","chara/qk_01ad_up.png","chara/qk_01_f4a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('$FIRSTNAME。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい……。');","KWA();","NAM('カルヴォルン');","MES('俺は、お前に四百年先の世に残れと申した。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(声が、いつもより低い)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……聞きました。');","KWA();","EEN('label2');"] ]]
function story_1100080018()
	setupResource(a)
	startScript(b)
end
story_1100080018()
