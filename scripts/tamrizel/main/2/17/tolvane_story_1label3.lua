local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('ゼンブロート');","MES('榊くん。帰る前に、ちょっといいかしら。');","KWA();","NAM('$OWNER');","NAR('振り向くと、編集長が腕を組んで私たちの後\nろに立っていた。');","KWA();","EEN('label4');"] ]]
function story_1100020017()
	setupResource(a)
	startScript(b)
end
story_1100020017()
