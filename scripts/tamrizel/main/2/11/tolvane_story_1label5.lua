local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('道中は、くれぐれもお気をつけなさい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('大丈夫ですよ。毎日通っている道ですから。');","KWA();","NAM('タムリゼル');","MES('昨夜あれほどうなされていた方の大丈夫は、\nあてになりません。');","KWA();","NAM('タムリゼル');","MES('やはり、駅とやらまで私がお供しましょう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それはだめです。刀を差して外を歩いたら、\n大騒ぎになりますよ。');","KWA();","NAM('タムリゼル');","MES('武人が刀を差して、どこがいけないというの\nですか……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('その刀がいけないんです。今は持ち歩くと、\n捕まっちゃうんですよ。');","KWA();","EEN('label6');"] ]]
function story_1100020011()
	setupResource(a)
	startScript(b)
end
story_1100020011()
