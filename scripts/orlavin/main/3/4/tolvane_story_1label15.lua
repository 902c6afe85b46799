local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/black.jpg","chara/qk_03e_lg_m.png","chara/qk_03_f1_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(それから、オルラヴィンさん)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(帰れなくても怖くないって、笑ってた。運\n命を信じてるって)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あの笑顔を見ていると、なぜか胸の奥がざ\nわざわする)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうしてだろう。うまく言葉にできない)');","KWA();","FOU('0','0','0');","EEN('label16');"] ]]
function story_1100030004()
	setupResource(a)
	startScript(b)
end
story_1100030004()
