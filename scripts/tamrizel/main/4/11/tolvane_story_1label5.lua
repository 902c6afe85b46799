local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct108.jpg","chara/qk_04cc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('全然平気です！\u3000原稿も、ちゃんと出せまし\nたし。');","KWA();","NAM('タムリゼル');","MES('そうですか。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんは、湯のみを置いて、じっと\n私の顔を見つめた。');","KWA();","EEN('label6');"] ]]
function story_1100040011()
	setupResource(a)
	startScript(b)
end
story_1100040011()
