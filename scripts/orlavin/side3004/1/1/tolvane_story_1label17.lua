local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s010_t1.jpg","chara/qk_03ca_up.png","chara/qk_03_f3_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('それなら、$FIRSTNAMEのおばあさまの花壇を、\n僕がまた花でいっぱいにしよう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('本当ですか？');","KWA();","NAM('オルラヴィン');","MES('約束するよ。種を蒔いて、水をやって、毎朝\n君に咲いた花を見せてあげる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……楽しみにしてます。');","KWA();","NAM('$OWNER');","NAR('そう答えると、オルラヴィンさんの耳がほん\nのり赤く染まった。');","KWA();","NAM('オルラヴィン');","MES('……なんだか、僕のほうが照れてしまうな。');","KWA();","EEN('label18');"] ]]
function story_3300400010003()
	setupResource(a)
	startScript(b)
end
story_3300400010003()
