local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_guard_lg_l.png","chara/qk_d_guard_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('警備員');","MES('警備の者です！\u3000不審な男が入り込んだと通\n報がありました！');","KWA();","NAM('警備員');","MES('そこのあなた、動かないでください！');","KWA();","NAM('$OWNER');","NAR('制服姿の警備員が二人、こちらへ駆け寄って\nくる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(う、嘘……！\u3000このままじゃ、本当に警察\n沙汰になっちゃう……！)');","KWA();","EEN('label2');"] ]]
function story_1100040025()
	setupResource(a)
	startScript(b)
end
story_1100040025()
