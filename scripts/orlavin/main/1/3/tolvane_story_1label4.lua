local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('せっかく遠い先の世に来られたんだ。楽しま\nなくちゃ損だよ。');","KWA();","NAM('オルラヴィン');","MES('帰るまでの間、君の世界をもっと知りたい。\nいろいろ教えてくれる？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('楽しむって……そんな呑気なことを言ってる\n場合ですか？');","KWA();","EEN('label5');"] ]]
function story_1100010003()
	setupResource(a)
	startScript(b)
end
story_1100010003()
