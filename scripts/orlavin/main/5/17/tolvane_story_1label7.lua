local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s061_t4.jpg","chara/qk_03ba_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('顔を見合わせて、思わず吹き出す。');","KWA();","NAM('$OWNER');","NAR('あの人も、子どものように笑い出した。');","KWA();","NAM('$OWNER');","NAR('ずぶ濡れの二人の声が、夜の浜辺に響いた。');","KWA();","EEN('label8');"] ]]
function story_1100050017()
	setupResource(a)
	startScript(b)
end
story_1100050017()
