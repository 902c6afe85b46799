local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('庭の大きな木が、朝の風に揺れていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('聞こえましたよ、セスマイアさん。');","KWA();","NAM('$OWNER');","NAR('手紙を胸にしまって、袖で涙をぬぐう。');","KWA();","NAM('$OWNER');","NAR('泣くのは、今日でおしまいにしよう。');","KWA();","NAM('$OWNER');","NAR('あの人が四百年前の空の下で笑っているのな\nら、私も、この空の下で笑って生きていく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私も、私の戦をします。だから、見ていてく\nださいね。');","KWA();","NAM('$OWNER');","NAR('公園で拾った容器のふたを開けて、そっと息\nを吹きかけた。');","KWA();","NAM('$OWNER');","NAR('生まれた小さなしゃぼん玉は、割れることな\nく、青い空へ昇っていった。');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100070008()
	setupResource(a)
	startScript(b)
end
story_1100070008()
