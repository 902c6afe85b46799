local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t5.jpg","chara/qk_02c_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('ただいまーっと！\u3000やっと着いたな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ふふ、まだ門の前ですよ。');","KWA();","NAM('$OWNER');","NAR('夕暮れの門の前で、セスマイアさんは大きく\n伸びをした。');","KWA();","NAM('セスマイア');","MES('家が見えると、なんかほっとするぜ。');","KWA();","EEN('label2');"] ]]
function story_3300600020001()
	setupResource(a)
	startScript(b)
end
story_3300600020001()
