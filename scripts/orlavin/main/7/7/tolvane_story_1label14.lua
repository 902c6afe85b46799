local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s008_t4.jpg","chara/qk_03aa_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('薄暗い廊下で、オルラヴィンさんの鎧が鈍く\n光っていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あの人の、本当の姿……。もう、手の届か\nない人みたい)');","KWA();","NAM('オルラヴィン');","MES('落ちてきた夜に着ていたものだからね。最後\nも、これで帰りたかったんだ。');","KWA();","EEN('label15');"] ]]
function story_1100070007()
	setupResource(a)
	startScript(b)
end
story_1100070007()
