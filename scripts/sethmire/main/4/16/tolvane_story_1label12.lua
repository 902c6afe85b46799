local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s010_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f7_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('君は大事なもののためなら、ためらわずに刃\nを抜く。相手が誰であってもね。');","KWA();","NAM('榊');","MES('その刃はいつか、君のいちばん近くにいる人\nまで傷つける。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('榊さん……。');","KWA();","EEN('label13');"] ]]
function story_1100040016()
	setupResource(a)
	startScript(b)
end
story_1100040016()
