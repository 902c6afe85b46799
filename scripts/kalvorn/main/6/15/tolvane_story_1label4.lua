local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s013_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('雷に打たれて寝込んだあの年から、俺はずっ\nと迷っていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('迷ってた……？');","KWA();","NAM('榊');","MES('殿がまだ戦っておられるかもしれないと聞い\nたら、迷いは消えたよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('じゃあ、本当に……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(タムリゼルさんと、同じことを言ってる)');","KWA();","NAM('$OWNER');","NAR('その横顔は、いつもの穏やかな教育係の顔で\nはなかった。');","KWA();","EEN('label5');"] ]]
function story_1100060015()
	setupResource(a)
	startScript(b)
end
story_1100060015()
