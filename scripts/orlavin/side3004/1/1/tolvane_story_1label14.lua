local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s010_t1.jpg","chara/qk_03ca_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('ほら、あそこに花屋があるよ。せっかくだか\nら、一緒にのぞいていこう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。ちょうど、見てみたかったんです。');","KWA();","NAM('$OWNER');","NAR('通りのずっと先に、色とりどりの花を並べた\n店先が見えた。');","KWA();","EEN('label15');"] ]]
function story_3300400010003()
	setupResource(a)
	startScript(b)
end
story_3300400010003()
