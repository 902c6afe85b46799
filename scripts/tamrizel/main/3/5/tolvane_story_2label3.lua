local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg","chara/qk_02e_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","BLK('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん……！？');","KWA();","NAM('$OWNER');","NAR('塀の陰から、セスマイアさんが勢いよく飛び\n出してきた。');","KWA();","EEN('label4');"] ]]
function story_1100030005()
	setupResource(a)
	startScript(b)
end
story_1100030005()
