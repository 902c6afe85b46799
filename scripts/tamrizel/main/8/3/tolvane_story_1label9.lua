local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_woman2_lg_l.png","chara/qk_d_man_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('女性社員');","MES('編集部に戻ったばかりの新人が一位なんて、\n前代未聞よ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(信じられない……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(タムリゼルさんに、早く伝えたい)');","KWA();","NAM('$OWNER');","NAR('二人に背中を叩かれて、私はようやく実感が\nわいてきた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……真っ先に浮かぶのが、あの人の顔なん\nだ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ありがとうございます。皆さんが手伝ってく\nれたおかげです。');","KWA();","EEN('label10');"] ]]
function story_1100080003()
	setupResource(a)
	startScript(b)
end
story_1100080003()
