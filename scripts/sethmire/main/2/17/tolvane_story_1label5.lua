local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g01_s082_t4.jpg","chara/qk_02c_up.png","chara/qk_02_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('へんしゅうちょう、ってのは、君の上役みた\nいなもんか。');","KWA();","NAM('セスマイア');","MES('どんな訳があるのか知らないけど、夜道で女\nの子をつけ回すのは感心しない。');","KWA();","NAM('セスマイア');","MES('決めた。明日から、かいしゃの行き帰りは俺\nが一緒に歩く。');","KWA();","NAM('セスマイア');","MES('この格好なら、文句はないだろ？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('えっ、毎日ですか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうしよう。なんて答えたらいいんだろう)');","KWA();","IFA('1','1','1');","IFN('頼りにしてます','自分の身は自分で守ります','なぜそこまで');","IFT('label6','label7','label9');","IFS();","EEN('NULL');"] ]]
function story_1100020017()
	setupResource(a)
	startScript(b)
end
story_1100020017()
