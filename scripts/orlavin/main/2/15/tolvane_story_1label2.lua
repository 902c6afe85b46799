local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_03e_lg_m.png","chara/qk_03_f2_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('それなら、僕が何か作ってこよう。');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんは、名案だとばかりにぽん\nと手を打った。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('えっ、オルラヴィンさんが料理を……するん\nですか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(凍ったままの唐揚げを、平気で出してきた\n人だよね……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(台所の使い方だって、まだよく知らないは\nずだし)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、せっかくの気持ちを断るのも悪いか\nな……)');","KWA();","NAM('$OWNER');","NAR('私が迷っているうちに、オルラヴィンさんは\nもう立ち上がっていた。');","KWA();","EEN('label3');"] ]]
function story_1100020015()
	setupResource(a)
	startScript(b)
end
story_1100020015()
