local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t4.jpg","chara/qk_03c_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('みんな、君の笑顔が見たかったんだよ。');","KWA();","NAM('オルラヴィン');","MES('もちろん、僕もね。');","KWA();","NAM('オルラヴィン');","MES('今日はたくさん笑ってくれて、ありがとう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お礼を言うのは、私のほうです。本当に、あ\nりがとうございます。');","KWA();","NAM('$OWNER');","NAR('焦げたケーキも、いびつなクッキーも、どれ\nも世界でいちばんおいしく感じた。');","KWA();","EEN('label20');"] ]]
function story_3300600020004()
	setupResource(a)
	startScript(b)
end
story_3300600020004()
