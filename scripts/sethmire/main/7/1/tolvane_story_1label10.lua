local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03ba_lg_l.png","chara/qk_03_f6_lg_l.png","chara/qk_04aa_lg_r.png","chara/qk_04_f4_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAMEには、どこへ行くと伝えるつもりだ\nい？');","KWA();","NAM('タムリゼル');","MES('書き付けを見れば、あの方にはわかるでしょ\nう。……追ってこなければ、よいのですが。');","KWA();","EEN('label11');"] ]]
function story_1100070001()
	setupResource(a)
	startScript(b)
end
story_1100070001()
