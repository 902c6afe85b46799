local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('ゼンブロート');","MES('ふうん。仕事の相談、ね。');","KWA();","NAM('$OWNER');","NAR('編集長の視線が、ゆっくりと私に向いた。');","KWA();","NAM('$OWNER');","NAR('頭のてっぺんからつま先まで、値踏みするよ\nうな眼差し。');","KWA();","NAM('$OWNER');","NAR('私は思わず、背筋をぴんと伸ばした。');","KWA();","NAM('$OWNER');","NAR('昨日の遅刻も、きっと耳に入っている。');","KWA();","NAM('ゼンブロート');","MES('相談というのは、仕事をきちんとこなせる人\nがするものよ。');","KWA();","EEN('label10');"] ]]
function story_1100020012()
	setupResource(a)
	startScript(b)
end
story_1100020012()
