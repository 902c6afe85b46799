local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t6.jpg","chara/qk_04ac_up.png","chara/qk_04_f1a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('約束ですよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさんこそ。必ず、下の句を届けて\nくださいね。');","KWA();","NAM('$OWNER');","NAR('二人で、小さく笑い合った。それが最後の笑\n顔になった。');","KWA();","EEN('label4');"] ]]
function story_1100070013()
	setupResource(a)
	startScript(b)
end
story_1100070013()
