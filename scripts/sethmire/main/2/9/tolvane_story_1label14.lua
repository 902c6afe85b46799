local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s006_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('榊');","MES('信じるよ。$LASTNAMEさんは、こんな作り話を\nする人じゃない
。');","KWA();","NAM('榊');","MES('嵐の夜に、鎧の男が四人。まるで、例の言い\n伝えそのままだ。');","KWA();","NAM('榊');","MES('四人とも、元気にしてるのかい？');","KWA();","NAM('$OWNER');","NAR('榊さんはいつもと変わらず穏やかな調子で、\nからかう様子はどこにもなかった。');","KWA();","NAM('$OWNER');","NAR('それどころか、その目はどこか懐かしそうに\n細められている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。元気すぎて、毎日大騒ぎなんです。');","KWA();","EEN('label15');"] ]]
function story_1100020009()
	setupResource(a)
	startScript(b)
end
story_1100020009()
