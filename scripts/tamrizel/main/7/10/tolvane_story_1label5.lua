local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('門まで見送ると約束したのに、その日に限っ\nて、仕事が山のように押し寄せた。');","KWA();","NAM('$OWNER');","NAR('時計の針は、もう夜の十一時を回っている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(このままじゃ、間に合わない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(門までなんて、嫌だ。最後まで、ちゃんと\n見送りたい)');","KWA();","NAM('$OWNER');","NAR('私は書きかけの原稿を保存して、鞄をつかん\nだ。');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100070010()
	setupResource(a)
	startScript(b)
end
story_1100070010()
