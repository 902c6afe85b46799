local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s010_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('$OWNER');","NAR('それから、私のほうへまっすぐに向き直る。');","KWA();","NAM('ゼンブロート');","MES('あなたのコラム、次の号に載せるわ。見出し\nは『私の城』。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……ありがとうございます！');","KWA();","EEN('label12');"] ]]
function story_1100050011()
	setupResource(a)
	startScript(b)
end
story_1100050011()
