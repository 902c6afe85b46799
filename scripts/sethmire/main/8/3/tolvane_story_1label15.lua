local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g32_s012_t5.jpg","chara/qk_05ea_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('セスマイア。俺のことなら、気にするな。');","KWA();","NAM('榊');","MES('俺が斬られる先のことは、俺が自分で何とか\nする。そのために戻るんだ。');","KWA();","NAM('榊');","MES('君は、君の帰りたい場所を選べばいい。……\n十年前の俺には、選べなかったけどね。');","KWA();","EEN('label16');"] ]]
function story_1100080003()
	setupResource(a)
	startScript(b)
end
story_1100080003()
