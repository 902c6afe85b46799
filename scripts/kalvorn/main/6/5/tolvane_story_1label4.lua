local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01ca_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(わかりました、なんて言えない。でも、嫌\nだとも言えない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(この人は、もう決めてしまったんだ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私を、この時代に置いていくことを)');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100060005()
	setupResource(a)
	startScript(b)
end
story_1100060005()
