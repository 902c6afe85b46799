local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_woman2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('女性社員');","MES('おはよう、$LASTNAMEさん。それ、今日も編集\n長から？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい……。昨日の続きの、資料のコピーと整\n理です。');","KWA();","NAM('女性社員');","MES('これで何日目？\u3000取材にも企画会議にも、全\n然呼ばれてないじゃない。');","KWA();","NAM('$OWNER');","NAR('女性の先輩が、声をひそめて私の机をのぞき\n込んだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('新人ですから、雑用も大事な仕事です。');","KWA();","EEN('label13');"] ]]
function story_1100040015()
	setupResource(a)
	startScript(b)
end
story_1100040015()
