local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s061_t4.jpg","chara/qk_03ba_sup.png","chara/qk_03_f4_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('今から言うことを、最後まで聞いてくれるか\nな。');","KWA();","NAM('オルラヴィン');","MES('途中で君に泣かれてしまったら、僕まで言え\nなくなりそうで。');","KWA();","EEN('label10');"] ]]
function story_1100050019()
	setupResource(a)
	startScript(b)
end
story_1100050019()
