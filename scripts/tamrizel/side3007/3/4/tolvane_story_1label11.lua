local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s009_t2.jpg","chara/qk_04c_up.png","chara/qk_04_f3_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('かたじけない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('来年だけじゃなくて、その次も、またその次\nも。');","KWA();","NAM('タムリゼル');","MES('……欲張りな方ですね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさんの隣だからです。');","KWA();","NAM('$OWNER');","NAR('あの人は困ったように目を細めてから、小さ\nく笑った。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(この笑顔を、いちばん近くで、ずっと見て\nいたい)');","KWA();","EEN('label12');"] ]]
function story_3300700030004()
	setupResource(a)
	startScript(b)
end
story_3300700030004()
