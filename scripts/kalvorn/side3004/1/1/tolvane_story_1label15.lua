local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s150_t1.jpg","chara/qk_01ca_up.png","chara/qk_01_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(お会計をしたのは、私なんだけどな)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……ありがとうございます。大事にします。');","KWA();","NAM('カルヴォルン');","MES('うむ。割るでないぞ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('替えが利くって言ったのは、カルヴォルンさ\nんですよ？');","KWA();","NAM('カルヴォルン');","MES('……それとこれとは、話が別だ。');","KWA();","FOU('0','0','0');","EEN('label16');"] ]]
function story_3300400010001()
	setupResource(a)
	startScript(b)
end
story_3300400010001()
