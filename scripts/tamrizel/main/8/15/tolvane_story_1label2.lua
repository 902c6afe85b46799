local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t4.jpg","chara/qk_04cc_up.png","chara/qk_04_f1c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('この部屋に閉じこもっていた私を、あなたは\n見捨てなかった。');","KWA();","NAM('タムリゼル');","MES('扉の向こうから、毎晩、声をかけてくださっ\nた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あの頃は、届いているのかどうかもわから\nなかった)');","KWA();","EEN('label3');"] ]]
function story_1100080015()
	setupResource(a)
	startScript(b)
end
story_1100080015()
