local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s047_t2.jpg","chara/qk_02ba_up.png","chara/qk_02_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('……悪い。少しだけでいいから、一人にして\nくれねえか。');","KWA();","NAM('$OWNER');","NAR('うつむいたままのセスマイアさんに、かける\n言葉が見つからない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(このまま、一人にしちゃいけない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私に、何ができるだろう)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(セスマイアさんが、いつも私にしてくれた\nみたいに……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(そうだ。元気が出るものを、何か)');","KWA();","EEN('label12');"] ]]
function story_1100040017()
	setupResource(a)
	startScript(b)
end
story_1100040017()
