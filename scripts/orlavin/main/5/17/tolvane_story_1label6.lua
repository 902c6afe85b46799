local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s061_t4.jpg","chara/qk_03ba_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('大丈夫かい、$FIRSTNAMEさん。怪我はない？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい……。でも、服がびしょびしょです。');","KWA();","NAM('オルラヴィン');","MES('僕もだよ。せっかくの衣装が台なしだ。');","KWA();","EEN('label7');"] ]]
function story_1100050017()
	setupResource(a)
	startScript(b)
end
story_1100050017()
