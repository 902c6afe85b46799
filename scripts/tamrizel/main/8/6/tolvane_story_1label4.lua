local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(この世に生まれていたら……あの後、何て\n言おうとしたんだろう)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(聞き返せばよかった。でも、答えを聞くの\nが怖い)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(聞いてしまったら、私はきっと「行かない\nで」と言ってしまう)');","KWA();","NAM('$OWNER');","NAR('湯船に肩まで沈んでも、胸の奥の冷たさは、\nいつまでも消えなかった。');","KWA();","EEN('label5');"] ]]
function story_1100080006()
	setupResource(a)
	startScript(b)
end
story_1100080006()
