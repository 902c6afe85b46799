local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t6.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('古い柄を捨てず、今の形に仕立て直す。この\n仕立て屋は、よい目をしておる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。私も、そこがいちばん好きなんです。');","KWA();","EEN('label8');"] ]]
function story_1100040004()
	setupResource(a)
	startScript(b)
end
story_1100040004()
