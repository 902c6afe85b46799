local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_04e_up.png","chara/qk_04_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('ひとつ、よろしいですか。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんは、少しだけ言いよどんだ。');","KWA();","NAM('タムリゼル');","MES('誰に渡すものであれ、あなたが心を込めたも\nのなら、受け取る者は幸せでしょう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん……。');","KWA();","NAM('タムリゼル');","MES('ですから、そのように思い詰めた顔をなさい\nますな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私、そんな顔してました？');","KWA();","NAM('タムリゼル');","MES('しておりました。……明日の朝は、私が起こ\nさずとも起きられますか。');","KWA();","EEN('label2');"] ]]
function story_3300500010009()
	setupResource(a)
	startScript(b)
end
story_3300500010009()
