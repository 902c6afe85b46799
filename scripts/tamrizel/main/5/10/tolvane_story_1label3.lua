local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s044_t1.jpg","chara/qk_d_man2_lg_l.png","chara/qk_d_woman_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('総務部長');","MES('いやあ、本当に助かっているよ。');","KWA();","NAM('総務部長');","MES('編集部から来たと聞いて、正直、すぐに音を\n上げると思っていたんだがね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そんな。まだ、教わってばかりです。');","KWA();","NAM('$OWNER');","NAR('部長は、人のよさそうな顔で目尻を下げた。');","KWA();","NAM('総務部長');","MES('資料の整理には、ずいぶん慣れているようだ\nね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('編集部で、資料整理ばかりしていたので。');","KWA();","EEN('label4');"] ]]
function story_1100050010()
	setupResource(a)
	startScript(b)
end
story_1100050010()
