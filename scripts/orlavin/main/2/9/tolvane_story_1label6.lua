local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('ゼンブロート');","MES('何か言いたそうな顔ね。言いたいことがある\nなら、はっきり言いなさい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(企画書を忘れたのは、私の落ち度だ。そこ\nはちゃんと謝ろう)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、コラムまで手放したくない)');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100020009()
	setupResource(a)
	startScript(b)
end
story_1100020009()
