local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_man_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","FIN('0','0','0');","NAM('男性社員');","MES('まあ、頑張って。骨は拾ってやるよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('縁起でもないこと言わないでください……。');","KWA();","EEN('label12');"] ]]
function story_1100040001()
	setupResource(a)
	startScript(b)
end
story_1100040001()
