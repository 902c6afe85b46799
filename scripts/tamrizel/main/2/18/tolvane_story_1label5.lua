local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('ただいま戻りました。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あれ？\u3000ゆうべみたいに、タムリゼルさん\nが待ってると思ったのに)');","KWA();","NAM('$OWNER');","NAR('上がり框の先には、誰の姿もない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(見回りにでも出てるのかな……)');","KWA();","NAM('$OWNER');","NAR('三和土を見ると、あの人の草履だけが見当た\nらなかった。');","KWA();","EEN('label6');"] ]]
function story_1100020018()
	setupResource(a)
	startScript(b)
end
story_1100020018()
