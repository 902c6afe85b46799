local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_01e_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('ならば、俺もここで見ておく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('えっ。カルヴォルンさんの分なのに、本人に\n見られながら作るんですか？');","KWA();","NAM('カルヴォルン');","MES('俺の菓子だ。できあがるまでを見届けるのは\n当然であろう。');","KWA();","EEN('label3');"] ]]
function story_3300500020002()
	setupResource(a)
	startScript(b)
end
story_3300500020002()
